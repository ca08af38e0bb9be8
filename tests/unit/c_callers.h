#ifndef DYSIZE_TESTS_C_CALLERS_H
#define DYSIZE_TESTS_C_CALLERS_H

#ifdef __cplusplus
extern "C" {
#endif

int dysize_via_c_header(int year);
int dysize_via_c_declaration(int year);
#if defined(_WIN32) && defined(DYSIZE_TEST_DLL)
/* The entry of dysize in the program's import table: where its calls go. */
int (*dysize_import_entry(void))(int);
#endif

#ifdef __cplusplus
}
#endif

#endif
