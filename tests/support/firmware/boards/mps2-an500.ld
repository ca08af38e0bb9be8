/* Arm MPS2 with the AN500 image (qemu-system-arm -M mps2-an500): a
 * Cortex-M7 with its FPU, and the memory of AN385. */
INCLUDE mps2-an385.ld
