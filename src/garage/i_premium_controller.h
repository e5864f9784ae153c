// What the garage asks of its premium area's buttons (stand-in until it lands).
#pragma once
class IPremiumController { public: virtual ~IPremiumController() = default; };
