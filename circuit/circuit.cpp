#include "circuit/circuit.h"

namespace circuit {

std::string node_name(const Circuit& c, int node)
{
    if (node == kGround)
        return "0";
    if (node == kSourceNode)
        return "in";
    if (node == c.output)
        return "out";
    return "n" + std::to_string(node);
}

}  // namespace circuit
