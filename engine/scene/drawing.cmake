# engine/scene drawing nodes: sources of this part of stage.
target_sources(stage PRIVATE
)
