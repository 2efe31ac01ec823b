#include <cstdio>

int main() {
    std::fputs("tvxutils: not built yet\n", stderr);
    return 1;
}
