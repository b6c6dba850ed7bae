#include "foundation/data/player_names.h"

#include <ranges>
#include <string_view>

#include "foundation/extensions/array_extensions.h"

namespace Data::PlayerNames {
namespace {

constexpr std::string_view Names =
    "Aaron,Abigail,Adam,Adrian,Aisha,Alberto,Alexander,Alice,Amanda,Amelia,Amir,Amir,Andrea,Andrew,Angela,Anika,"
    "Anna,Anthony,Antonio,Arjun,Arthur,Arthur,Astrid,Audrey,Ava,Barbara,Beatrice,Benjamin,Bianca,Brandon,Brian,"
    "Bruno,Caleb,Camila,Carl,Carlos,Carmen,Carmen,Caroline,Catherine,Cecilia,Charlotte,Christian,Claire,Claudia,"
    "Connor,Daniel,Daria,David,Deborah,Dennis,Diana,Diego,Dmitri,Dominic,Dorothy,Dylan,Edward,Eleanor,Elena,"
    "Elijah,Elizabeth,Emily,Emma,Eric,Erin,Esther,Ethan,Fatima,Felix,Fernando,Fiona,Florence,Francis,Freya,"
    "Gabriel,George,Gloria,Gloria,Grace,Gregory,Gregory,Hannah,Hannah,Harold,Harper,Hazel,Helen,Henry,Hiroshi,"
    "Hiroshi,Hugo,Ian,Ibrahim,Ingrid,Irene,Irene,Isaac,Isabel,Ivan,Jack,Jack,Jacob,James,Jasmine,Jason,Jason,"
    "Javier,Jennifer,Jessica,Joanna,Jonathan,Jordan,Joshua,José,Julia,Julian,Karen,Katie,Keith,Kenji,Kevin,Laura,"
    "Lauren,Layla,Leo,Leonard,Leonard,Liam,Lily,Linda,Linda,Logan,Louise,Lucas,Lucy,Lydia,Madison,Marco,Margaret,"
    "Margaret,Maria,Martin,Martin,Mason,Matthew,Max,Maya,Megan,Melissa,Mia,Miguel,Miriam,Monica,Nadia,Naomi,"
    "Natalie,Nathan,Nicholas,Nicole,Nina,Noah,Noah,Nora,Oliver,Olivia,Omar,Oscar,Oscar,Owen,Pablo,Pablo,Patricia,"
    "Patrick,Paula,Pedro,Peter,Philip,Priya,Rachel,Rafael,Rafael,Raymond,Rebecca,Richard,Robert,Ruby,Ryan,Samuel,"
    "Sandra,Sarah,Scott,Sean,Sebastian,Sergio,Simon,Sofia,Stefan,Stella,Steven,Susan,Tariq,Theodore,Thomas,"
    "Timothy,Tobias,Tom,Valerie,Vanessa,Vera,Victor,Victoria,Victoria,Vincent,Violet,Walter,Wendy,William,Xavier,"
    "Yasmin,Yusuf,Zachary,Zara,Zoe";

std::vector<std::string> SplitNames() {
    std::vector<std::string> names;
    for (const auto name : std::views::split(Names, ',')) names.emplace_back(name.begin(), name.end());
    return names;
}

}  // namespace

std::vector<std::string> GetRandomUniqueNames(int count, Random& random) {
    static const std::vector<std::string> _names = SplitNames();
    return *Extensions::ArrayExtensions::RandomUniqueElements(_names, count, random);
}

}  // namespace Data::PlayerNames
