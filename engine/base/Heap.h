// How the process keeps its memory. Pictures are large, come and go, and are decoded on passing threads.
#pragma once

namespace mv {

// Fresh memory from the system costs more than decoding does, so all threads share one heap, which keeps
// what is freed for the next picture. Called once, before the first picture.
void reuseTheHeap();

// Hands back the pages that lie free between what is still held, as after a scene with large pictures
// has gone; otherwise they stay with the process for good. About a millisecond with 50 MiB held.
void giveBackFreedMemory();

}  // namespace mv
