#pragma once
// The one flag that says the picture on screen is out of date. Whatever changes what
// is drawn (nodes, shader uniforms, textures, the view) raises it; the director draws a
// frame when it is up and lowers it after drawing. It lives this low so the renderer's
// and textures' own state can raise it without knowing about the scene graph.

namespace platform {

void requestRedraw();
bool isRedrawRequested();
void clearRedrawRequest();

}  // namespace platform
