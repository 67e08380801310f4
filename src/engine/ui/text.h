#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/typeface.h"
#include "engine/scene/object.h"

namespace nocturo {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };
inline const char* EnumNames(Align) { return "left centre right"; }
inline const char* EnumNames(VerticalAlign) { return "top middle bottom"; }

// Four vertices for each character of a text, in order, spaces and line breaks included.
using TextMesh = std::vector<Vertex>;

// The base of a component that rewrites the mesh of the Text beside it each time that is drawn.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(TextMesh& mesh) = 0;
};

// Words on the screen. Within a rect they are aligned and broken into lines; without one, aligned on the origin.
class Text : public Component {
 public:
  static void Describe(Schema<Text>& is);

  std::string text;  // UTF-8
  Font font;
  float fontSize = 32;
  Color color = kInk;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1.35f;
  std::optional<Rect> rect;
  float outline = 0;  // width, in design units
  Color outlineColor = kInk;
  std::optional<int> shownCharacters;  // the rest keep their place but are not drawn

  // The box around the words as they are laid out, in the object's own units.
  Rect Bounds();
  bool FitsRect();
  // The mesh as it is drawn, after the mesh effects.
  TextMesh BuildMesh();

  void Draw(Painter& painter) override;

 private:
  const TextLayout& Layout();
  // Where each character's baseline starts.
  std::vector<Vec2> PenPositions();

  TextLayout::Request laidOut;
  TextLayout layout;
};

}  // namespace nocturo
