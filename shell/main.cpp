#include <cstdio>

int main()
{
    std::puts("Vorin " VORIN_VERSION ": the interactive program is not built yet.");
    return 0;
}
