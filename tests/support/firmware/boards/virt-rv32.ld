/* qemu's RISC-V virt machine (qemu-system-riscv32 -M virt -bios none),
 * which starts at the program's entry: RAM from 0x80000000, of which the
 * program takes 1 MiB for code and 64 KiB for data. */
ENTRY(_start)
MEMORY
{
    CODE (rx) : ORIGIN = 0x80000000, LENGTH = 1M
    RAM (rwx) : ORIGIN = 0x80100000, LENGTH = 64K
}
INCLUDE sections.ld
