#pragma once

// What a host gives the engine: a screen, a speaker, files and the device around them.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace nocturo {

// Rows from the top, four bytes a pixel: red, green, blue and straight alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Ids are never used twice, so that two equal draw lists are the same picture.
using TextureId = int;
inline constexpr TextureId kNoTexture = 0;

struct Vertex {
  Vec2 position;  // in window pixels
  Vec2 uv;
  Color color;

  bool operator==(const Vertex&) const = default;
};

struct Quad {
  TextureId texture = kNoTexture;  // without one, plain colour
  Rect clip;                       // in whole window pixels
  std::array<Vertex, 4> corners;   // the texture's top left, top right, bottom right, bottom left

  bool operator==(const Quad&) const = default;
};

// One frame, back to front.
struct DrawList {
  Vec2 size;
  Color background;
  std::vector<Quad> quads;

  bool operator==(const DrawList&) const = default;
};

enum class ImageFormat { Png, Jpeg };

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Nothing for bytes that are no PNG or JPEG, or that hold more than maxPixels.
  virtual std::optional<Bitmap> Decode(std::string_view bytes, int maxPixels) = 0;
  virtual std::string Encode(const Bitmap& bitmap, ImageFormat format) = 0;

  virtual TextureId CreateTexture(const Bitmap& bitmap) = 0;
  virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) = 0;
  // As it looks on black.
  virtual Bitmap ReadTexture(TextureId texture) = 0;
  virtual void FreeTexture(TextureId texture) = 0;

  // Draws the frame into memory instead of on the screen.
  virtual Bitmap Capture(const DrawList& frame) = 0;
};

using VoiceId = int;

// Calls that name a voice which has ended do nothing.
class Speaker {
 public:
  struct Options {
    float gain = 1;
    bool loop = false;
    bool isMusic = false;  // music is streamed; an effect is decoded when first played
  };

  virtual ~Speaker() = default;

  virtual VoiceId Play(const std::filesystem::path& file, Options options) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

// The read-only content and the player's save folder. Names are relative to those two.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual std::filesystem::path ContentFolder() const = 0;
  virtual std::optional<std::string> ReadContent(std::string_view name) const = 0;

  virtual std::filesystem::path SaveFolder() const = 0;
  virtual bool Exists(std::string_view name) const = 0;
  // Nothing for a file that is missing or cannot be read.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  // When the file was last written; nothing for one that is missing.
  virtual std::optional<std::filesystem::file_time_type> WrittenAt(std::string_view name) const = 0;
  // Replaces the file as a whole or not at all. These two throw std::system_error.
  virtual void Write(std::string_view name, std::string_view bytes) = 0;
  virtual void Rename(std::string_view from, std::string_view to) = 0;
};

enum class Platform { Android, Ios, Other };

// A face in one of the device's font files, a collection of several faces included.
struct FontFace {
  std::filesystem::path file;
  int index = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual Platform GetPlatform() const = 0;
  virtual bool IsEditor() const = 0;
  virtual std::string PackageName() const = 0;
  // In English, as the localization manager names its languages: "Japanese".
  virtual std::string SystemLanguage() const = 0;
  virtual void OpenUrl(const std::string& address) = 0;
  // A screen that cannot turn has nothing to do.
  virtual void SetPortrait() {}
  // Whether the player is being asked to type.
  virtual void SetTextInput(bool wanted) = 0;
  // A face of the device's own fonts that has the character, as like the named family and style as there is. Nothing
  // where none has it.
  virtual std::optional<FontFace> FontWith(char32_t /*code*/, std::string_view /*family*/, std::string_view /*style*/) {
    return std::nullopt;
  }
};

class AdNetwork;
class AnalyticsSdk;
class Bridge;
class HttpClient;
class SharePlugins;

class Host {
 public:
  virtual ~Host() = default;

  virtual Renderer& GetRenderer() = 0;
  virtual Speaker& GetSpeaker() = 0;
  virtual Storage& GetStorage() = 0;
  virtual Device& GetDevice() = 0;
  // Nothing on a platform without Android classes.
  virtual Bridge* GetBridge() { return nullptr; }

  // The game plays on without any of these.
  virtual AdNetwork* GetAdNetwork() { return nullptr; }
  virtual AnalyticsSdk* GetAnalytics() { return nullptr; }
  virtual HttpClient* GetHttpClient() { return nullptr; }
  virtual SharePlugins* GetSharePlugins() { return nullptr; }
};

}  // namespace nocturo
