find_package(PkgConfig REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)

# Recast comes without a package description.
add_library(recast INTERFACE)
foreach(name DetourCrowd Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()

find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
