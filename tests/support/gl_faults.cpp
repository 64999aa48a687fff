// The test programs reach the driver's glTexImage2D and glGetError through these (the link
// wraps them): with the texture fault injected, an upload fails as a driver out of memory
// fails it, leaving no image at the level, and the next error read reports it.
#include <GL/gl.h>

#include "framework/qt/core/runtime.h"

extern "C" {

void __real_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                         GLenum format, GLenum type, const void* pixels);
GLenum __real_glGetError();

void __wrap_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                         GLint border, GLenum format, GLenum type, const void* pixels) {
    fw::testing::Hooks* hooks = fw::TestHooks();
    if (!hooks || !hooks->Fails(fw::testing::Fault::TextureUpload)) {
        __real_glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
        return;
    }
    __real_glTexImage2D(target, level, internalFormat, 0, 0, border, format, type, nullptr);
    hooks->textureOutOfMemory = true;
}

GLenum __wrap_glGetError() {
    fw::testing::Hooks* hooks = fw::TestHooks();
    if (!hooks || !hooks->textureOutOfMemory) return __real_glGetError();
    hooks->textureOutOfMemory = false;
    return GL_OUT_OF_MEMORY;
}

}  // extern "C"
