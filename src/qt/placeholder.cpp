namespace kinetra {}
