#pragma once

/// The run's clock, in seconds. It stands still within a frame and while the game is paused.
namespace topsix::Time {

constexpr float physicsStep = 0.02f;
/// A frame that took longer counts as this long.
constexpr float longestFrame = 1.f / 3;

/// This frame's length times the time scale; `physicsStep` during a physics step.
float Delta();
float UnscaledDelta();
/// Sums of the above. They are doubles so that a long run keeps its precision: subtract, then narrow.
double Now();
double UnscaledNow();
/// The number of frames begun.
long long FrameCount();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

} // namespace topsix::Time
