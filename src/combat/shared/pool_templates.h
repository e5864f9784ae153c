// The object templates of the pools: the pooled particle effects, the ground shadow "Shadow"
// and the debris piece "Scrap_Dynamic".
#pragma once

void RegisterPoolTemplates();
