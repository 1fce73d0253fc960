// Planted for the check of what the compiler read: a plain Core header.
#pragma once
struct ProbeSession {};
