#pragma once

// The game is written in the engine's vocabulary, so each of its root namespaces sees the engine's names unqualified.
// clang-format off
namespace Engine {}
namespace App { using namespace Engine; }
namespace Audio { using namespace Engine; }
namespace Common { using namespace Engine; }
namespace Components { using namespace Engine; }
namespace Data { using namespace Engine; }
namespace Extensions { using namespace Engine; }
namespace Game { using namespace Engine; }
namespace Managers { using namespace Engine; }
namespace Maze { using namespace Engine; }
namespace Quenra { using namespace Engine; }
namespace Services { using namespace Engine; }
namespace Shop { using namespace Engine; }
namespace Town { using namespace Engine; }
namespace Utils { using namespace Engine; }
// clang-format on
