// The background template "Parallax" and its five locations "decor_1" ... "decor_5".
#pragma once

void RegisterParallaxTemplates();
