/*
 * Builds small node trees and checks the JSON that TreeDump makes of them, along with its node
 * count. One test covers order, geometry and null input, the other the extra fields for sprites
 * and labels.
 */
#include "hosts/TreeDump.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"

using quenz::TreeDump;

TEST(TreeDump, DescribesEveryNodeInDrawingOrder) {
  auto root = stage::Ref<stage::Node>::adopt(new stage::Node());
  root->setName("root");
  root->setPosition(100, 50);
  root->setScale(2);
  auto* front = new stage::Node();
  front->setContentSize({10, 20});
  front->setPosition(5, 5);
  front->setOpacity(128);
  // Added first with z-order 3 and tag 7, yet listed second, because the other child has z-order
  // -1.
  root->addChild(front, 3, 7);
  // Gives up the reference from new; the parent keeps the child alive from here on.
  front->release();
  auto* back = new stage::Node();
  back->setVisible(false);
  back->addChild(stage::Node::create());
  root->addChild(back, -1);
  back->release();

  nlohmann::ordered_json tree = TreeDump::describe(root.get());
  EXPECT_EQ(tree["class"], "Node");
  EXPECT_EQ(tree["name"], "root");
  EXPECT_EQ(tree["position"], nlohmann::ordered_json::array({100.0, 50.0}));
  ASSERT_EQ(tree["children"].size(), 2u);
  const auto& first = tree["children"][0];
  const auto& second = tree["children"][1];
  EXPECT_EQ(first["zOrder"], -1);
  EXPECT_EQ(first["visible"], false);
  EXPECT_FALSE(first.contains("label"));
  EXPECT_FALSE(first.contains("image"));
  EXPECT_EQ(first["children"].size(), 1u);
  EXPECT_EQ(second["tag"], 7);
  EXPECT_EQ(second["opacity"], 128);
  // The root's scale and position apply: 100 + 2 * 5 = 110 and 50 + 2 * 5 = 60, with the 10x20
  // size doubled to 20x40.
  EXPECT_EQ(second["worldBox"], nlohmann::ordered_json::array({110.0, 60.0, 20.0, 40.0}));
  // The root, its two children and the one grandchild; being hidden does not exclude a node.
  EXPECT_EQ(TreeDump::countNodes(root.get()), 4u);
  EXPECT_EQ(TreeDump::countNodes(nullptr), 0u);
  EXPECT_TRUE(TreeDump::describe(nullptr).is_null());
}

TEST(TreeDump, ShowsWhatSpritesAndLabelsDisplay) {
  auto renderer = stage::Renderer::createSoftware(64, 64);
  ASSERT_TRUE(renderer);
  const uint8_t white[4] = {255, 255, 255, 255};
  stage::Texture* texture = stage::Texture::createFromRGBA(white, 1, 1, 4);
  ASSERT_TRUE(texture);
  // The dump reports this name as the sprite's image.
  texture->setName("ui/dot.png");
  auto root = stage::Ref<stage::Node>::adopt(new stage::Node());
  root->addChild(stage::Sprite::create(texture));
  root->addChild(stage::TextLabel::create("Best 1200 m", "times", 20));

  nlohmann::ordered_json tree = TreeDump::describe(root.get());
  ASSERT_EQ(tree["children"].size(), 2u);
  EXPECT_EQ(tree["children"][0]["class"], "Sprite");
  EXPECT_EQ(tree["children"][0]["image"], "ui/dot.png");
  EXPECT_EQ(tree["children"][1]["class"], "TextLabel");
  EXPECT_EQ(tree["children"][1]["label"], "Best 1200 m");
}
