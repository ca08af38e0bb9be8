/* The parent's own library, which calls dysize. */
#ifndef CAL_H
#define CAL_H
#ifdef __cplusplus
extern "C" {
#endif
int cal_days(int year);
#ifdef __cplusplus
}
#endif
#endif
