// A spring between the two anchors that pulls them to `distance` apart. Its stiffness follows
// the bodies' masses, so a frequency in hertz stays that frequency when masses change.
// Frequency 0 makes the link rigid.
#pragma once

#include "engine/physics/joint_2d.h"

namespace engine {

class SpringJoint2D : public Joint2D {
public:
    // Metres.
    float distance() const { return distance_; }
    void SetDistance(float metres);
    // On: the distance is taken from the anchors when the joint is made.
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool on);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

protected:
    b2Joint* CreateJoint(b2World& world, const Bodies& bodies) override;
    void BeforeStep() override;

private:
    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
};

}  // namespace engine
