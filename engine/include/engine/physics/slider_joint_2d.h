// The own body slides along a line through the anchor without turning against the connected
// body. Translation is measured along the line from the connected anchor to the own anchor's
// counterpart: with the line at -90 degrees, moving down is negative.
#pragma once

#include "engine/physics/joint_2d.h"

namespace engine {

class SliderJoint2D : public Joint2D {
public:
    // Degrees, in the own body's space.
    float angle() const { return angle_; }
    void SetAngle(float degrees);
    // On: the angle is taken from the line between the anchors when the joint is made.
    bool autoConfigureAngle() const { return autoConfigureAngle_; }
    void SetAutoConfigureAngle(bool on);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    JointTranslationLimits2D limits() const { return limits_; }
    void SetLimits(JointTranslationLimits2D limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    // Motor speed in metres per second, maximum force in newtons.
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);

    // Metres and metres per second; 0 while the joint is not in the world.
    float jointTranslation() const;
    float jointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, const Bodies& bodies) override;

private:
    void Apply();
    float angle_ = 0.0f;
    bool autoConfigureAngle_ = true;
    bool useLimits_ = false;
    JointTranslationLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace engine
