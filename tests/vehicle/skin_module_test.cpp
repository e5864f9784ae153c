#include "engine/engine_fixture.h"
#include "progress/progress.h"
#include "vehicle/car2d_controller.h"

namespace {

class SkinModuleTest : public EngineTest {
protected:
    SkinModuleTest() {
        car = engine::GameObject::Create("Car");
        model = engine::GameObject::Create("Model", car);
        auto* player = model->AddComponent<engine::Animation>();
        // Each clip moves the model one unit per level.
        for (const char* name : {"HullUpgrades", "HullDamage"}) {
            engine::AnimationClip clip;
            clip.name = name;
            clip.length = 5;
            clip.Key("", name[4] == 'U' ? engine::AnimProperty::PositionX : engine::AnimProperty::PositionY, 0, 0);
            clip.Key("", name[4] == 'U' ? engine::AnimProperty::PositionX : engine::AnimProperty::PositionY, 5, 5);
            player->AddClip(clip);
        }
        engine::AnimationClip effect;
        effect.name = "Sparks";
        effect.Key("", engine::AnimProperty::Rotation, 0, 0).Key("", engine::AnimProperty::Rotation, 1, 90);
        player->AddClip(effect);
        controller = car->AddComponent<Car2DController>();
        controller->InitSkiner();
    }
    engine::GameObject* car = nullptr;
    engine::GameObject* model = nullptr;
    Car2DController* controller = nullptr;
};

TEST_F(SkinModuleTest, LevelIsTheClipsPoseAtThatSecond) {
    ASSERT_EQ(controller->SkinerModule().SkinChanging.Get(), model->GetComponent<engine::Animation>());
    controller->ChangeSkin(3, "HullUpgrades");
    EXPECT_FLOAT_EQ(model->transform().localPosition().x, 3.0f);
    controller->ChangeSkin(1, "HullUpgrades", "Sparks");
    EXPECT_FLOAT_EQ(model->transform().localPosition().x, 1.0f);
    EXPECT_TRUE(model->GetComponent<engine::Animation>()->IsPlaying("Sparks"));
    controller->ChangeSkin(2, "NoSuchClip", "NoSuchEffect");
    EXPECT_FLOAT_EQ(model->transform().localPosition().x, 1.0f);
}

TEST_F(SkinModuleTest, RiddenBeastHasNoHullDamageLook) {
    for (int vehicle : {0, 4}) {
        Progress::game().activeCar = vehicle;
        model->transform().SetLocalPosition({});
        controller->ChangeSkin(2, "HullDamage");
        EXPECT_FLOAT_EQ(model->transform().localPosition().y, vehicle == 4 ? 0.0f : 2.0f) << "vehicle " << vehicle;
        controller->ChangeSkin(2, "HullUpgrades");
        EXPECT_FLOAT_EQ(model->transform().localPosition().x, 2.0f) << "vehicle " << vehicle;
    }
}

}  // namespace
