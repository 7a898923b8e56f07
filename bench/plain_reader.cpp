// The reference for the playlist read: what a plain C++ program does with an extended M3U
// playlist, line by line with the standard library, keeping each entry's name, logo and
// stream URL. Prints "entries=N".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

struct Entry
{
    std::string name, logo, url;
};

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: plain_reader PLAYLIST.m3u\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot open " << argv[1] << "\n";
        return 1;
    }
    std::vector<Entry> entries;
    std::string line;
    Entry pending;
    bool inEntry = false;
    const std::string logoTag = "tvg-logo=\"";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.rfind("#EXTINF:", 0) == 0) {
            const size_t comma = line.find(',');
            pending.name = comma == std::string::npos ? line : line.substr(comma + 1);
            const size_t tag = line.find(logoTag);
            const size_t quote = tag == std::string::npos ? tag : line.find('"', tag + logoTag.size());
            pending.logo = quote == std::string::npos
                               ? std::string()
                               : line.substr(tag + logoTag.size(), quote - tag - logoTag.size());
            inEntry = true;
        } else if (line[0] != '#' && inEntry) {
            pending.url = line;
            entries.push_back(std::move(pending));
            pending = {};
            inEntry = false;
        }
    }
    std::printf("entries=%zu\n", entries.size());
    return 0;
}
