# The learning record, part of kerudo_core. Paths relative to src/.
target_sources(kerudo_core PRIVATE
  record/answerrecord.cpp
  record/learnermodel.cpp
  record/localoffsets.cpp
  record/reactionclock.cpp
  record/reactionhistogram.cpp
  record/recordschema.cpp
  record/recordstatistics.cpp
  record/recordwriter.cpp
)
