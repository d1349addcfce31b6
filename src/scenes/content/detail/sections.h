// The sections of the content detail, each in a file of its own. A section appends itself to the page, or
// nothing when the record has nothing for it.
#pragma once

#include "api/course.h"
#include "scenes/content/detail/page.h"

namespace rovido {

class SaveToggle;

// `course` is the course whose card opened the detail.
void addHeader(ContentPage& page, const std::optional<CourseInfo>& course);
// Save, map and share, on the line at `y`.
SaveToggle& addActionRow(ContentPage& page, double y);

void addGuideRow(ContentPage& page);
void addSaleOptions(ContentPage& page);
void addMascotComment(ContentPage& page);
void addUseSteps(ContentPage& page);
void addChecklist(ContentPage& page);
void addRooms(ContentPage& page);
void addFacilities(ContentPage& page);
void addTermsRows(ContentPage& page);
void addGeneralInfo(ContentPage& page);
void addOverviewRow(ContentPage& page);
void addMoreInfoRow(ContentPage& page);

// These three fetch what they show.
void addReviews(ContentPage& page);
void addRelated(ContentPage& page);
// `then` runs once the places are there, or known to be none.
void addNearby(ContentPage& page, Action then);

void addReportRow(ContentPage& page);
void addFooter(ContentPage& page);

// They stay put, in the screen, while the page scrolls.
void addFloatingButtons(Group& screenGroup, ContentPage& page);

}  // namespace rovido
