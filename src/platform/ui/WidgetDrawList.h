#pragma once
// The widget part of a frame's draw list: every live canvas's images and texts, bottom canvas
// first, clipped to the scroll views' viewports; then the open dropdown's list, then the
// on-screen touch controls while they are on.
namespace kestrune::plat {

class DrawList;
class Engine;

void AppendWidgetDrawList(Engine& engine, DrawList& out);

}  // namespace kestrune::plat
