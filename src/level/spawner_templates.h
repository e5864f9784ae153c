// The object templates the node spawners pool: "Ground", "Object_Decor", "Object_Collectible",
// "Object_Dynamic" and "Object_Trigger".
#pragma once

void RegisterSpawnerTemplates();
