#pragma once

// Initialises libcurl for the whole process the first time it is called, from any thread.
// Every user of libcurl calls it before its first handle.
void initCurl();
