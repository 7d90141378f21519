# Writes the help's index page from the keywords of its topics:
#
#   cmake -DTOPICS=<folder of the topics> -DINDEX=<index.html to write> -P HelpIndex.cmake
#
# Every *.html file of the folder is a topic: its <title> names it and its
# <meta name="keywords" content="word; other word"> line its index entries.
# The index lists the keywords alphabetically (letters and case alike sort
# together; the first spelling met is shown), under a heading per initial,
# each linking to the topic that names it, or followed by the titles of all
# the topics that do, linking to them. The index page is the build's own: a
# topic file called index.html is an error.
cmake_minimum_required(VERSION 3.25)
if(NOT TOPICS OR NOT INDEX)
  message(FATAL_ERROR "HelpIndex.cmake needs -DTOPICS=<folder> and -DINDEX=<file>")
endif()

get_filename_component(TOPICS ${TOPICS} ABSOLUTE)
file(GLOB topics RELATIVE ${TOPICS} ${TOPICS}/*.html)
if("index.html" IN_LIST topics)
  message(FATAL_ERROR "${TOPICS}/index.html: the index is written by the build, not a topic of its own")
endif()

set(keys)
foreach(topic ${topics})
  file(READ ${TOPICS}/${topic} text)
  if(NOT text MATCHES "<title>([^<]*)</title>")
    message(FATAL_ERROR "${TOPICS}/${topic}: no <title>")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" title)
  set(title_${topic} "${title}")
  if(NOT text MATCHES "<meta name=\"keywords\" content=\"([^\"]*)\"")
    message(FATAL_ERROR "${TOPICS}/${topic}: no keywords meta")
  endif()
  # The keywords are separated by semicolons, which makes them a list.
  set(words "${CMAKE_MATCH_1}")
  foreach(word ${words})
    string(STRIP "${word}" word)
    if(word STREQUAL "")
      continue()
    endif()
    # A keyword's variables are named by a digest of it, since a
    # keyword may hold characters a variable's name cannot.
    string(TOLOWER "${word}" key)
    string(MD5 id "${key}")
    if(NOT DEFINED shown_${id})
      set(shown_${id} "${word}")
      list(APPEND keys "${key}")
    endif()
    if(NOT topic IN_LIST topics_${id})
      list(APPEND topics_${id} ${topic})
    endif()
  endforeach()
endforeach()
list(SORT keys)
list(REMOVE_DUPLICATES keys)

# Each initial's keywords are one paragraph, a line each; the titles of a
# keyword's several topics are indented on the lines below it.
set(letters)
set(body)
set(initial)
foreach(key ${keys})
  string(SUBSTRING "${key}" 0 1 first)
  string(TOUPPER "${first}" first)
  if(NOT first STREQUAL initial)
    if(initial)
      string(APPEND body "</p>\n")
    endif()
    set(initial "${first}")
    string(MAKE_C_IDENTIFIER "${first}" anchor)
    set(anchor "letter-${anchor}")
    string(APPEND letters " <a href=\"#${anchor}\">${first}</a>")
    string(APPEND body "<h2><a name=\"${anchor}\"></a>${first}</h2>\n<p>")
  else()
    string(APPEND body "<br>\n")
  endif()
  string(MD5 id "${key}")
  set(word "${shown_${id}}")
  set(named "${topics_${id}}")
  list(LENGTH named count)
  if(count EQUAL 1)
    string(APPEND body "<a href=\"${named}\">${word}</a>")
  else()
    string(APPEND body "${word}")
    foreach(topic ${named})
      string(APPEND body "<br>\n&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<a href=\"${topic}\">${title_${topic}}</a>")
    endforeach()
  endif()
endforeach()
if(initial)
  string(APPEND body "</p>\n")
endif()
string(STRIP "${letters}" letters)
file(WRITE ${INDEX} "<html>
<head>
<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">
<title>Help Index</title>
</head>
<body>
<h1>Help Index</h1>
<p>Click a word to read the topic about it. The <a href=\"contents.html\">contents</a> list the topics by component.</p>
<p>${letters}</p>
${body}</body>
</html>
")
