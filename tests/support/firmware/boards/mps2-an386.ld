/* Arm MPS2 with the AN386 image (qemu-system-arm -M mps2-an386): a
 * Cortex-M4 with its FPU, and the memory of AN385. */
INCLUDE mps2-an385.ld
