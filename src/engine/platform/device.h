#pragma once

#include <string>

/// Facts about the machine and the program, as a feedback letter quotes them.
namespace engine::Device {

std::string AppVersion();
std::string Model();
/// "Desktop".
std::string Type();
std::string OperatingSystem();
std::string Processor();
int MemoryMegabytes();
std::string GraphicsName();
/// 0 when the driver doesn't say.
int GraphicsMemoryMegabytes();

/// Lets the desktop blank the screen when nobody plays, after the delay that its user has set.
void AllowScreenSleep();

}  // namespace engine::Device
