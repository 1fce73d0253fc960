// Planted for the layer check's own test: the upload client resolves addresses through the
// foundation and links no libcurl.
#include <curl/curl.h>
