// The shapes the synthesiser's oscillators make.
#pragma once

enum class Waveform { Sine, Triangle, Square, Saw };
