# What a distribution ships beside the program: the licence as a Debian copyright file in the
# machine-readable format, the change log and the manual page. The last two are compressed
# as Debian's policy asks, without a name or time in the gzip header, so that two builds of
# the same tree give the same bytes. The copyright file and the change log go where the help
# page goes, the one folder of the package's documentation.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(korva_docs_dir ${CMAKE_CURRENT_BINARY_DIR}/installed-docs)

# korva_compressed(source name): ${korva_docs_dir}/name.gz from the source file.
function(korva_compressed source name)
  set(plain ${korva_docs_dir}/${name})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${plain}
    COMMAND ${GZIP_PROGRAM} -9nf ${plain}
    DEPENDS ${source}
    VERBATIM)
endfunction()

korva_compressed(docs/changelog changelog)
korva_compressed(docs/korva.1 korva.1)
add_custom_command(OUTPUT ${korva_docs_dir}/copyright
  COMMAND ${CMAKE_COMMAND} -DLICENSE_FILE=${CMAKE_CURRENT_SOURCE_DIR}/LICENSE -DOUTPUT=${korva_docs_dir}/copyright
    -DNAME=${PROJECT_NAME} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/copyright.cmake
  DEPENDS LICENSE cmake/copyright.cmake
  VERBATIM)
add_custom_target(korva_docs ALL DEPENDS
  ${korva_docs_dir}/copyright ${korva_docs_dir}/changelog.gz ${korva_docs_dir}/korva.1.gz)

install(FILES ${korva_docs_dir}/copyright ${korva_docs_dir}/changelog.gz DESTINATION ${korva_help_dir})
install(FILES ${korva_docs_dir}/korva.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
