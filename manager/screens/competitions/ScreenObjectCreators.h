#pragma once

// Installs the creator of every built competition screen object into the
// core's table (SetCompetitionScreenCreator), by competition id.
void RegisterCompetitionScreenObjects();
