# The outside libraries' headers, shared by the layer check (cmake/CheckLayers.cmake: what a file
# includes) and the check of what the compiler read (tools/include-reads: cmake/OrvoModules.cmake
# writes this table into its input).
# outside_headers: "<library>=<regular expression of the included name>"; the first that matches
# names the library. Boost's other headers than Boost.JSON's are no module's to use.
set(outside_headers
  "Boost::json=^boost/json[./]"
  "Boost::headers=^boost/"
  "PkgConfig::CURL=^curl/"
  "PkgConfig::SQLITE=^sqlite3\\.h$"
  "PkgConfig::ICU=^unicode/"
  "PkgConfig::CAIRO=^cairo[./-]"
  "PkgConfig::PANGO=^pango/"
  "PkgConfig::FONTCONFIG=^fontconfig/"
  "PkgConfig::OPENSSL=^openssl/"
  "PkgConfig::HTTPLIB=^httplib\\.h$"
  "PkgConfig::BROTLIENC=^brotli/encode\\.h$"
  "PkgConfig::PNG=^png\\.h$"
  "PkgConfig::TURBOJPEG=^turbojpeg\\.h$"
  "PkgConfig::JPEG=^jpeglib\\.h$"
  "PkgConfig::PUGIXML=^pugixml\\.hpp$"
  "PkgConfig::PSL=^libpsl\\.h$"
  "PkgConfig::GUMBO=^gumbo\\.h$"
  "Zbar::headers=^zbar\\.h$"
  "GTest::gtest=^(gtest|gmock)/"
  "benchmark::benchmark=^benchmark/")
# outside_headers_read: more headers a library's own headers include, as above: what a file that
# includes the library's header also reads (tools/include-reads).
set(outside_headers_read
  "Boost::json=^boost/"
  "Zbar::headers=^zbar/"
  "PkgConfig::JPEG=^j(config|morecfg|error)\\.h$"
  "PkgConfig::PNG=^png(conf|libconf)\\.h$"
  "PkgConfig::PUGIXML=^pugiconfig\\.hpp$"
  "PkgConfig::GUMBO=^tag_enum\\.h$")
