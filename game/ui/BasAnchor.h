#pragma once
// Where a touch node sits: edge rules (each node edge on an edge of a reference),
// centre-in and fill rules, placement at a fraction of a reference's width or
// height, margins and offsets, a fixed design size, and the rectangle and size
// that layout computed. A reference name is "parent", the parent's own name, or
// a sibling's name; an empty name means the rule is not used.
#include <string>

namespace uilib {

// An edge of a reference rectangle.
enum class AnchorType : int { Left = 0, Top = 1, Right = 2, Bottom = 3 };

class BasAnchor {
 public:
  static constexpr float kUnsetPosition = -10000.0f;
  static constexpr float kUnsetSize = -1.0f;

  virtual ~BasAnchor() = default;

  // The left and right edges take a Left or Right edge of the reference; other
  // types are refused with one log line.
  void setLeft(const std::string& ref, AnchorType type);
  void setRight(const std::string& ref, AnchorType type);
  // The top and bottom edges take a Top or Bottom edge of the reference.
  void setTop(const std::string& ref, AnchorType type);
  void setBottom(const std::string& ref, AnchorType type);
  void setCenterIn(const std::string& ref) { centerInRef = ref; }
  void setFill(const std::string& ref) { fillRef = ref; }
  // Centre at factor x the reference's width (0 left edge, 1 right edge).
  void setHorizontal(const std::string& ref, float factor);
  // Centre at factor x the reference's height, counted from its top.
  void setVertical(const std::string& ref, float factor);
  void setMargins(float m);

  virtual void setAnchoredSize(float w, float h);
  virtual void setX(float value) { x = value; }
  virtual float getX() { return x; }
  virtual void setY(float value) { y = value; }
  virtual float getY() { return y; }
  // The fixed design size; also becomes the anchored size.
  virtual void setWidth(float w);
  virtual float getWidth() { return width; }
  virtual void setHeight(float h);
  virtual float getHeight() { return height; }

  // False with one log line when either anchored dimension is negative.
  bool getAnchorSize(float& w, float& h);
  // Sets the anchored flag and the four edge-done flags together.
  void setAnchored(bool b);
  bool isAnchored() const { return anchored; }
  // Back to no rules, no margins, unset position and size, nothing anchored.
  void clearAnchor();
  bool isRelativeLocation() const;
  bool isAbsoluteLocation() const;
  bool isValidLocation() const { return isAbsoluteLocation() || isRelativeLocation(); }
  // Both fixed design dimensions are set (above 0).
  bool hasFixedDesignSize() const { return width > 0 && height > 0; }

  float leftMargin = 0, topMargin = 0, rightMargin = 0, bottomMargin = 0;
  float horOffset = 0, verOffset = 0;

 protected:
  std::string leftRef;
  AnchorType leftType = AnchorType::Left;
  std::string topRef;
  AnchorType topType = AnchorType::Top;
  std::string rightRef;
  AnchorType rightType = AnchorType::Right;
  std::string bottomRef;
  AnchorType bottomType = AnchorType::Bottom;
  std::string centerInRef;
  std::string fillRef;
  std::string horRef;
  float horFactor = 0;
  std::string verRef;
  float verFactor = 0;
  float x = kUnsetPosition, y = kUnsetPosition;
  float width = kUnsetSize, height = kUnsetSize;
  bool anchored = false;
  float rectLeft = 0, rectRight = 0, rectTop = 0, rectBottom = 0;
  float anchoredWidth = 0, anchoredHeight = 0;
  bool leftDone = false, rightDone = false, topDone = false, bottomDone = false;
};

}  // namespace uilib
