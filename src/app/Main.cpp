#include <cstdio>

int main() {
    std::puts("Scrapwall");
    return 0;
}
