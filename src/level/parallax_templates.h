// The background template "Parallax" and its desert locations "decor_1" ... "decor_5".
#pragma once

void RegisterParallaxTemplates();
