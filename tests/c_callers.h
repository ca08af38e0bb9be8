/*
 * Gives both functions C linkage, so C++ code can link to C definitions.
 */
#ifndef DYSIZE_TESTS_C_CALLERS_H
#define DYSIZE_TESTS_C_CALLERS_H

#ifdef __cplusplus
extern "C" {
#endif

int dysize_via_c_header(int year);
int dysize_via_c_declaration(int year);

#ifdef __cplusplus
}
#endif

#endif
