# content/text: sources of this part of stage.
target_sources(stage PRIVATE
)
