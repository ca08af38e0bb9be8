/* The sections of every board program, in the memories CODE and RAM that
 * the board's own script names before it includes this one: the vector
 * table first, code and constants, the initialized data copied to RAM at
 * start-up, the zeroed data, and the stack at the top of RAM. */
SECTIONS
{
    .text : {
        KEEP(*(.vectors))
        *(.text.start)
        /* (Xtensa: each function's literals, which l32r loads, before its code.) */
        *(.literal .text .literal.* .text.*)
        *(.rodata .rodata.* .srodata .srodata.*)
    } > CODE
    .ARM.exidx : { *(.ARM.exidx*) } > CODE
    /* (Aligned where it is loaded too: the start copies it a word at a time.) */
    .data : ALIGN(4) {
        . = ALIGN(4);
        _data = .;
        *(.data .data.* .sdata .sdata.*)
        . = ALIGN(4);
        _edata = .;
    } > RAM AT > CODE
    _data_load = LOADADDR(.data);
    .bss (NOLOAD) : {
        . = ALIGN(4);
        _bss = .;
        *(.bss .bss.* .sbss .sbss.* COMMON)
        . = ALIGN(4);
        _ebss = .;
    } > RAM
    _stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
