#include "engine/core/assets.h"
#include "engine/xml/xml.h"
#include "level/game_node.h"

#include <gtest/gtest.h>

namespace {

template <typename T>
T Read(const std::string& text) {
    T value;
    std::string error;
    EXPECT_TRUE(engine::xml::Deserialize(text, value, &error)) << error;
    return value;
}

}  // namespace

TEST(PatternRecords, CollectibleIsWrittenInTheStandardForm) {
    GameNode::CollectibleNode coin;
    coin.collectibleType = CollectibleItemType::Coins;
    coin.amount = 5;
    coin.sprite->collection = "Items";
    coin.sprite->id = 3;
    coin.sprite->sortingLayer = "Items";
    coin.sprite->sortingOrder = 2;
    coin.collider->colliderType = "CircleShape";
    *coin.collider->vertices = {{0, 1}, {2.5f, 0}};
    coin.collider->isTrigger = true;
    coin.position = {12.5f, -3};
    coin.templateName = "Coin";

    EXPECT_EQ(engine::xml::Serialize(coin), R"(<?xml version="1.0" encoding="utf-8"?>
<CollectibleNode xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <collectibleType>Coins</collectibleType>
  <amount>5</amount>
  <sprite>
    <collection>Items</collection>
    <id>3</id>
    <sortingLayer>Items</sortingLayer>
    <sortingOrder>2</sortingOrder>
    <scale>
      <x>1</x>
      <y>1</y>
    </scale>
  </sprite>
  <collider>
    <colliderType>CircleShape</colliderType>
    <vertices>
      <Point2D>
        <x>0</x>
        <y>1</y>
      </Point2D>
      <Point2D>
        <x>2.5</x>
        <y>0</y>
      </Point2D>
    </vertices>
    <isTrigger>true</isTrigger>
  </collider>
  <position>
    <x>12.5</x>
    <y>-3</y>
  </position>
  <rotation>0</rotation>
  <templateName>Coin</templateName>
</CollectibleNode>)");
}

TEST(PatternRecords, APatternWithEveryNodeKindReadsAndWritesBackToTheSameText) {
    const auto text = engine::Assets().LoadText("patterns/Pattern_Pat_main_01");
    ASSERT_TRUE(text);
    const auto pattern = Read<GameNode::PatternNode>(*text);

    EXPECT_GE(pattern.grounds.size(), 2u);
    EXPECT_FALSE(pattern.decors.empty());
    ASSERT_FALSE(pattern.objects.empty());
    EXPECT_FALSE(pattern.objects[0].decors.empty());
    EXPECT_EQ(pattern.objects[0].destroySound, Audio::Action::OnDestroyWood);
    EXPECT_EQ(pattern.objects[0].particle, PoolParticles::smokePuff);
    EXPECT_EQ(pattern.objects[0].scraps, (std::vector<std::string>{"Scrap_Wood_01", "Scrap_Wood_02"}));
    ASSERT_FALSE(pattern.collectibles.empty());
    EXPECT_EQ(pattern.collectibles[0].collectibleType, CollectibleItemType::Coins);
    EXPECT_EQ(pattern.collectibles.back().clipName, "Spin");
    EXPECT_FALSE(pattern.enemies.empty());
    ASSERT_FALSE(pattern.triggers.empty());
    EXPECT_EQ(pattern.triggers[0].method, "CarSpawn");
    ASSERT_FALSE(pattern.extraObjects.empty());
    EXPECT_EQ(pattern.extraObjects[0].name, "Dcr_Bonus_Candy");

    EXPECT_EQ(engine::xml::Serialize(pattern), *text);
}

TEST(PatternRecords, AbsentElementsTakeTheirDefaults) {
    const char* head = R"(<?xml version="1.0" encoding="utf-8"?>)";
    const auto enemy = Read<GameNode::EnemyNode>(std::string(head) + "<EnemyNode><name>Dcr_Enemy_01</name></EnemyNode>");
    EXPECT_FLOAT_EQ(enemy.healthMultipl, 1);
    EXPECT_FLOAT_EQ(enemy.damageMultipl, 1);

    const auto object = Read<GameNode::ObjectNode>(std::string(head) + "<ObjectNode />");
    EXPECT_EQ(object.tag, "Untagged");
    EXPECT_EQ(object.layer, "Default");
    EXPECT_EQ(object.destroySound, Audio::Action::None);
    EXPECT_EQ(object.particle, PoolParticles::none);
    ASSERT_TRUE(object.collider && object.collider->vertices);
    EXPECT_FALSE(object.collider->colliderType);

    const auto collectible = Read<GameNode::CollectibleNode>(std::string(head) + "<CollectibleNode />");
    EXPECT_FALSE(collectible.clipName);
    ASSERT_TRUE(collectible.sprite);
    EXPECT_EQ(collectible.sprite->scale, engine::Vec2(1, 1));

    const auto trigger = Read<GameNode::TriggerNode>(std::string(head) + "<TriggerNode />");
    EXPECT_EQ(trigger.tag, "Untagged");

    const auto ai = Read<GameNode::EndlessAIs>(std::string(head) +
                                               "<EndlessAIs><settings><EndlessAISettings /></settings>"
                                               "<maxPerDistance><EndlessAIMaxPerDistance /></maxPerDistance></EndlessAIs>");
    ASSERT_EQ(ai.settings.size(), 1u);
    EXPECT_EQ(ai.settings[0].AIName, "Name");
    EXPECT_FLOAT_EQ(ai.settings[0].AppearenceProbability, 0.5f);
    EXPECT_FLOAT_EQ(ai.settings[0].HealthMultiplier, 1);
    ASSERT_EQ(ai.maxPerDistance.size(), 1u);
    EXPECT_EQ(ai.maxPerDistance[0].MaxCount, 1);
}

TEST(PatternRecords, LengthAndExitPointComeFromTheGroundSegments) {
    GameNode::PatternNode single;
    single.grounds.resize(1);
    single.grounds[0].P3 = {300, 20};
    EXPECT_FLOAT_EQ(single.Length(), 300);
    EXPECT_EQ(single.ExitPoint(), engine::Vec2(300, 20));

    GameNode::PatternNode chain = single;
    chain.grounds.resize(2);
    chain.grounds[1].position = {300, 20};
    chain.grounds[1].P3 = {150, -45};
    chain.MoveBy({1000, 5});
    EXPECT_FLOAT_EQ(chain.Length(), 450);
    EXPECT_FLOAT_EQ(chain.EndX(), 1450);
    EXPECT_EQ(chain.ExitPoint(), engine::Vec2(1450, -20));
}

TEST(PatternRecords, ClonesShareSpritesAndCollidersButNotPositions) {
    GameNode::PatternNode library;
    library.name = "Pattern_Pat_main_01";
    library.randomNames = {"x"};
    library.grounds.resize(1);
    library.decors.resize(1);
    library.collectibles.resize(1);
    library.triggers.resize(1);
    library.enemies.resize(1);
    library.extraObjects.resize(1);
    library.objects.resize(1);
    library.objects[0].decors.resize(1);
    library.objects[0].scraps = {"Scrap_Wood_01"};

    GameNode::PatternNode clone = library.Clone();
    clone.MoveBy({100, 7});
    clone.randomNames.push_back("y");
    clone.objects[0].scraps.push_back("Scrap_Wood_02");

    EXPECT_EQ(library.grounds[0].position, engine::Vec2(0, 0));
    EXPECT_EQ(library.objects[0].decors[0].position, engine::Vec2(0, 0));
    EXPECT_EQ(clone.objects[0].decors[0].position, engine::Vec2(100, 7));
    EXPECT_EQ(library.enemies[0].position, engine::Vec2(0, 0));
    EXPECT_EQ(library.extraObjects[0].position, engine::Vec2(0, 0));
    EXPECT_EQ(library.randomNames.size(), 1u);
    EXPECT_EQ(library.objects[0].scraps.size(), 1u);

    EXPECT_EQ(clone.decors[0].sprite, library.decors[0].sprite);
    EXPECT_EQ(clone.collectibles[0].sprite, library.collectibles[0].sprite);
    EXPECT_EQ(clone.collectibles[0].collider, library.collectibles[0].collider);
    EXPECT_EQ(clone.triggers[0].collider, library.triggers[0].collider);
    EXPECT_EQ(clone.objects[0].decors[0].sprite, library.objects[0].decors[0].sprite);
    // An obstacle's collider is its own copy, its vertex list still the library's.
    EXPECT_NE(clone.objects[0].collider, library.objects[0].collider);
    EXPECT_EQ(clone.objects[0].collider->vertices, library.objects[0].collider->vertices);

    GameNode::ScrapsDynamicSettings scraps;
    scraps.list.resize(2);
    const auto scrapsClone = scraps.Clone();
    EXPECT_EQ(scrapsClone.list[1].collider, scraps.list[1].collider);
    EXPECT_EQ(scrapsClone.list[1].sprite, scraps.list[1].sprite);
}
