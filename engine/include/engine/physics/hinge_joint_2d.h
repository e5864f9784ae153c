// The two bodies turn about a shared point, with an optional motor and angle limits.
#pragma once

#include "engine/physics/joint_2d.h"

namespace engine {

class HingeJoint2D : public Joint2D {
public:
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    // Motor speed in degrees per second.
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    // Degrees, relative to the angle between the bodies when the joint was made.
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);

    // Degrees and degrees per second; 0 while the joint is not in the world.
    float jointAngle() const;
    float jointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, const Bodies& bodies) override;

private:
    void Apply();
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
};

}  // namespace engine
