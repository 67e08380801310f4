/*
 * Gives out handles to the baked pictures and sounds. The constructor reads just the two tables;
 * pixels are loaded when Texture or Shape first asks for them. Copies of a Picture share one
 * PictureData, so what is loaded through one serves them all. Texture also notes the current
 * frame, by which FreeIdleTextures tells what may go.
 */
#include "engine/content/library.h"

#include <fmt/format.h>

#include <ranges>
#include <sstream>
#include <stdexcept>

#include "engine/content/drawn_shape.h"

namespace nocturo {
namespace {

constexpr int kMaxPicturePixels = 4096 * 4096;

// The keys come in the map's order, so the names of pictures and sounds are sorted.
template <class Map>
std::vector<std::string> Keys(const Map& map) {
  const auto keys = std::views::keys(map);
  return {keys.begin(), keys.end()};
}

}  // namespace

// Shared by all copies of a Picture, and frees its texture with the last of them. The renderer is
// held by reference and must outlive it.
struct PictureData {
  PictureData(Renderer& renderer, std::string name, Rect box) : renderer(renderer), name(std::move(name)), box(box) {}
  ~PictureData() { FreeTexture(); }

  void FreeTexture() {
    // Resetting the id keeps the destructor from freeing the texture twice, and makes
    // Picture::Texture load it again.
    if (texture != kNoTexture) renderer.FreeTexture(std::exchange(texture, kNoTexture));
    shape.reset();
  }

  Renderer& renderer;
  std::string name;  // empty for a picture made while the game runs
  Rect box;
  TextureId texture = kNoTexture;
  std::unique_ptr<const DrawnShape> shape;
  std::int64_t lastDrawn = 0;
};

Picture::Picture(std::string_view name) : Picture(Content().FindPicture(name)) {
  if (!data) throw ContentError(fmt::format("unknown picture \"{}\"", name));
}

Picture::Picture(const Bitmap& bitmap) {
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  // The empty name marks a picture without a file. Such a picture is not in the library's map
  // either, so FreeIdleTextures does not reach its texture, which could not be loaded again.
  data = std::make_shared<PictureData>(Content().host.GetRenderer(), "", Rect{}.AtLeast(size));
  data->texture = data->renderer.CreateTexture(bitmap);
}

void Picture::Repaint(const Bitmap& bitmap, int top) {
  // The width must match exactly and the rows must fit: in a picture 100 high, a bitmap of 30 rows
  // may start at 70 at the latest.
  if (!data || !data->name.empty() || static_cast<float>(bitmap.width) != data->box.width || top < 0 ||
      static_cast<float>(top + bitmap.height) > data->box.height) {
    throw std::logic_error("only a picture made while the game runs can be painted anew, and only within its size");
  }
  data->renderer.UpdateTexture(data->texture, 0, top, bitmap);
  // The shape was read from the old pixels, so the next call of Shape must make it anew.
  data->shape.reset();
}

const std::string& Picture::Name() const {
  static const std::string kNone;
  return data ? data->name : kNone;
}

Rect Picture::Box() const { return data ? data->box : Rect{}; }

// Looks up another entry of the table, "hero@small" for "hero", and throws if there is none.
Picture Picture::Small() const { return data ? Picture(data->name + "@small") : Picture(); }

TextureId Picture::Texture() const {
  if (!data) return kNoTexture;
  if (data->texture == kNoTexture) data->texture = data->renderer.CreateTexture(ReadPixels());
  // Asking for the texture counts as drawing it in this frame.
  data->lastDrawn = Content().frame;
  return data->texture;
}

Bitmap Picture::ReadPixels() const {
  // Without a file to decode, the pixels have to come back from the texture.
  if (data && data->name.empty()) return data->renderer.ReadTexture(data->texture);
  const std::string path = "pictures/" + Name() + ".png";
  std::optional<Bitmap> bitmap =
      Content().host.GetRenderer().Decode(Content().ReadText(path).value_or(""), kMaxPicturePixels);
  if (!bitmap) throw ContentError(path + ": the picture is missing or damaged");
  return std::move(*bitmap);
}

// The reference holds until Repaint or FreeTexture drops the shape, so callers should not keep it
// over frames.
const DrawnShape& Picture::Shape() const {
  static const DrawnShape kNothing;
  if (!data) return kNothing;
  if (!data->shape) data->shape = std::make_unique<const DrawnShape>(ReadPixels(), data->box);
  return *data->shape;
}

Sound::Sound(std::string_view name) : Sound(Content().FindSound(name)) {
  if (!*this) throw ContentError(fmt::format("unknown sound \"{}\"", name));
}

Library::Library(Host& host) : host(host) {
  for (const auto& row : ReadTable("pictures.tsv", 5)) {
    const Rect box{std::stof(row[1]), std::stof(row[2]), std::stof(row[3]), std::stof(row[4])};
    // The columns are the name and then the box. If a name comes twice, the later row replaces the
    // earlier.
    pictures[row[0]].data = std::make_shared<PictureData>(host.GetRenderer(), row[0], box);
  }
  for (const auto& row : ReadTable("sounds.tsv", 3)) {
    Sound& sound = sounds[row[0]];
    sound.name = row[0];
    sound.length = std::stof(row[1]);
    sound.isMusic = row[2] == "music";
  }
}

std::vector<std::vector<std::string>> Library::ReadTable(const std::string& path, std::size_t columns) const {
  const std::optional<std::string> text = ReadText(path);
  if (!text) {
    throw ContentError(
        fmt::format("no game content in {}: {} is missing", host.GetStorage().ContentFolder().string(), path));
  }
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    rows.push_back(SplitWords(line));
    // The row is added before the check, so the count of rows is the number of the line at fault.
    // An empty line is damaged too.
    if (rows.back().size() != columns) throw ContentError(fmt::format("{}:{}: damaged row", path, rows.size()));
  }
  return rows;
}

Picture Library::FindPicture(std::string_view name) const {
  const auto found = pictures.find(name);
  return found == pictures.end() ? Picture() : found->second;
}

Sound Library::FindSound(std::string_view name) const {
  const auto found = sounds.find(name);
  return found == sounds.end() ? Sound() : found->second;
}

std::vector<std::string> Library::PictureNames() const { return Keys(pictures); }
std::vector<std::string> Library::SoundNames() const { return Keys(sounds); }

std::vector<Sound> Library::Music() const {
  std::vector<Sound> music;
  for (const auto& [name, sound] : sounds) {
    if (sound.isMusic) music.push_back(sound);
  }
  return music;
}

std::optional<std::string> Library::ReadText(std::string_view path) const {
  return host.GetStorage().ReadContent(path);
}

Node Library::ReadXml(const std::string& path) const {
  const std::optional<std::string> xml = ReadText(path);
  if (!xml) throw ContentError(path + ": no such file");
  return ParseXml(*xml, path);
}

// Must run after drawing and before the next BeginFrame. Once the frame number has moved on, no
// picture carries it yet and all textures would be freed. Shapes go along with the textures, even
// those of pictures that were asked for nothing else.
void Library::FreeIdleTextures() {
  for (const auto& [name, picture] : pictures) {
    if (picture.data->lastDrawn != frame) picture.data->FreeTexture();
  }
}

}  // namespace nocturo
