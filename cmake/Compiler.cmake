set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Formulas must give the same doubles everywhere, so nothing may be contracted.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-pthread -fuse-ld=mold LINKER:--as-needed)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 raises these three inside the standard library's own string and optional code.
  add_compile_options(-fpch-preprocess -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread)
  # It takes a source file in a batch for a header.
  add_compile_options(-Wno-subobject-linkage)
else()
  # Clang raises this inside GCC 12's std::stable_sort.
  add_compile_options(-Wno-deprecated-declarations)
endif()

if(KESTRELFALL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -g1 -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
endif()

if(KESTRELFALL_SANITIZE_THREADS)
  add_compile_options(-fsanitize=thread -g1 -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # The networking library's fences, which the sanitizer cannot follow, are not of our threads.
    add_compile_options(-Wno-tsan)
  endif()
  add_link_options(-fsanitize=thread)
endif()

if(KESTRELFALL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
