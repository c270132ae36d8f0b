# The DLLs a Windows program imports, read from its PE import table with objdump, and the
# Windows system DLLs that are never shipped beside it. Included by the install step that
# gathers a program's folder (DeployWindowsRuntime.cmake) and by the check of that folder.

# Libraries of Windows itself (and of Wine, which provides the same). Compared case-blind.
set(KESTOVA_WINDOWS_SYSTEM_DLLS
  advapi32 authz bcrypt cfgmgr32 comctl32 comdlg32 crypt32 d2d1 d3d9 d3d11 d3d12 dcomp dwmapi
  dwrite dxgi gdi32 gdiplus imm32 kernel32 mpr msimg32 msvcrt netapi32 ntdll ole32 oleacc
  oleaut32 rpcrt4 setupapi shcore shell32 shlwapi user32 userenv usp10 uxtheme version winmm
  winspool.drv ws2_32 wtsapi32)

# True in OUT when NAME (a DLL's file name) is a Windows system DLL.
function(kestova_is_windows_system_dll name out)
  string(TOLOWER "${name}" lower)
  string(REGEX REPLACE "\\.dll$" "" base "${lower}")
  if(base MATCHES "^(api|ext)-ms-win-")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  list(FIND KESTOVA_WINDOWS_SYSTEM_DLLS "${base}" at)
  if(at LESS 0)
    list(FIND KESTOVA_WINDOWS_SYSTEM_DLLS "${lower}" at)
  endif()
  if(at LESS 0)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The DLL names FILE imports (as its import table spells them), into OUT.
function(kestova_pe_imports objdump file out)
  execute_process(COMMAND "${objdump}" -p "${file}"
    OUTPUT_VARIABLE dump ERROR_VARIABLE error RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${objdump} -p ${file} failed: ${error}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^DLL Name: " "" name "${line}")
    string(STRIP "${name}" name)
    list(APPEND names "${name}")
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Every .exe and .dll in FOLDER and its sub-folders, into OUT.
function(kestova_pe_files folder out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${folder}/*")
  set(found "")
  foreach(f IN LISTS files)
    if(f MATCHES "\\.([Ee][Xx][Ee]|[Dd][Ll][Ll])$")
      list(APPEND found "${f}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The lower-case names of the DLLs that lie directly in FOLDER, into OUT.
function(kestova_dlls_in folder out)
  file(GLOB files LIST_DIRECTORIES false "${folder}/*")
  set(names "")
  foreach(f IN LISTS files)
    get_filename_component(name "${f}" NAME)
    string(TOLOWER "${name}" name)
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
