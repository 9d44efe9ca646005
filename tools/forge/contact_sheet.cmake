# Lays every bitmap of the tree out in one labelled PNG (name and size under
# each), small pictures enlarged without smoothing so their pixels stay crisp.
file(GLOB pictures ${BITMAPS}/*.bmp)
list(SORT pictures)
execute_process(
  COMMAND ${MONTAGE} -background "#505050" -fill white -pointsize 11 -label "%f %wx%h" -filter point
          -geometry 200x200+6+6 -tile 8x ${pictures} ${OUTPUT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "montage failed: ${status}")
endif()
