// The floor of any read of a text file: its bytes read once and their line feeds counted, as
// `wc -l` does. Prints "lines=N".
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: count_newlines FILE\n");
        return 2;
    }
    const int fd = open(argv[1], O_RDONLY);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::vector<char> buffer(1 << 17);
    long long lines = 0;
    for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;)
        for (const char *p = buffer.data(), *end = p + got;
             (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))); ++p)
            ++lines;
    std::printf("lines=%lld\n", lines);
    return 0;
}
