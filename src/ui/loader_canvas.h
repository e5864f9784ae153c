// The waiting screen "LoaderCanvas" a screen with video offers carries: a dim over everything with
// a turning spinner and "LOADING VIDEO". It starts hidden; the advertising facade finds it by name
// when a video is asked for, shows it while the video is fetched and takes it away after.
#pragma once

namespace engine {
class GameObject;
}

engine::GameObject* CreateLoaderCanvas();
