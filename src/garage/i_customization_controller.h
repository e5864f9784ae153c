// What the garage asks of its customization area's buttons (stand-in until it lands).
#pragma once
class ICustomizationController { public: virtual ~ICustomizationController() = default; };
