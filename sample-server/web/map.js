// The map pages' script: draws the country from /map/korea.json under the pins, labels and phone that the
// page lists in its element #drawing. The server laid those out for the first view in units of a square as
// wide as the map; a label keeps its distance from its pin in screen pixels at every zoom.
// It starts once the page has its layout, and follows the map's size when that changes.
window.addEventListener('load', () => {
  'use strict';
  const drawing = JSON.parse(document.getElementById('drawing').textContent);
  const element = document.getElementById('map');
  const unit = Math.min(element.clientWidth, element.clientHeight) / 320;
  element.style.setProperty('--unit', unit + 'px');

  const bounds = L.latLngBounds(drawing.bounds);
  const map = L.map(element, {
    zoomSnap: 0,
    zoomDelta: 1,
    maxZoom: 17,
    maxBounds: bounds,
    maxBoundsViscosity: 1,
    keyboard: false,
    attributionControl: false,
  });
  // Beyond the data there is nothing to see, so the map never shows less than it.
  const filled = map.getBoundsZoom(bounds, true);
  map.setMinZoom(filled);
  map.setView(drawing.centre, Math.max(filled, Math.log2(drawing.unitsPerPixel * unit)), {animate: false});
  new ResizeObserver(() => map.invalidateSize({animate: false})).observe(element);
  L.control.scale({imperial: false, maxWidth: 100 * unit}).addTo(map);
  L.control.attribution({prefix: false}).addAttribution('Natural Earth').addTo(map);

  for (const [name, zIndex] of [['country', 350], ['pins', 600], ['labels', 650]]) {
    map.createPane(name).style.zIndex = zIndex;
  }
  const looks = {
    land: {stroke: false, fillColor: '#f4f1ea', fillOpacity: 1},
    coast: {color: '#8fb6c9', weight: 1},
    provinces: {color: '#aa9f88', weight: 1, dashArray: '3 3'},
    borders: {color: '#7d7160', weight: 2, dashArray: '8 4'},
  };
  fetch('/map/korea.json')
    .then(answer => answer.json())
    .then(country => {
      L.geoJSON(country, {
        pane: 'country',
        interactive: false,
        style: feature => looks[feature.properties.layer],
      }).addTo(map);
    });

  if (drawing.route && drawing.places.length > 1) {
    L.polyline(drawing.places.map(place => place.at), {
      color: '#FF5A39',
      weight: 2 * unit,
      dashArray: 5 * unit + ' ' + 4 * unit,
      interactive: false,
    }).addTo(map);
  }

  const marker = (at, html, pane) =>
    L.marker(at, {
      icon: L.divIcon({className: '', html: html, iconSize: [0, 0]}),
      pane: pane,
      interactive: false,
      keyboard: false,
    }).addTo(map);
  const escaped = text => {
    const span = document.createElement('span');
    span.textContent = text;
    return span.innerHTML;
  };
  const labelHtml = (item, text) =>
    '<span class=label style="left: ' + (item.label[0] - item.pin[0]) * unit + 'px; top: ' +
    (item.label[1] - item.pin[1]) * unit + 'px">' + escaped(text) + '</span>';

  const phone = drawing.phone;
  if (phone) {
    const dot = marker(phone.at, '<span class=phone></span>', 'pins');
    const label = marker(phone.at, labelHtml(phone, phone.text), 'labels');
    let shown = '';
    // A phone out of view waits at the edge, in its direction, with the distance.
    const follow = () => {
      const size = map.getSize();
      const middle = size.divideBy(2);
      const off = map.latLngToContainerPoint(phone.at).subtract(middle);
      const room = middle.subtract(L.point(20 * unit, 20 * unit));
      const excess = Math.max(Math.abs(off.x) / room.x, Math.abs(off.y) / room.y);
      const at = excess > 1 ? map.containerPointToLatLng(middle.add(off.divideBy(excess))) : phone.at;
      dot.setLatLng(at);
      label.setLatLng(at);
      const text = excess > 1 ? phone.text : phone.name;
      if (text !== shown) {
        label.setIcon(L.divIcon({className: '', html: labelHtml(phone, text), iconSize: [0, 0]}));
        shown = text;
      }
    };
    map.on('move zoom resize', follow);
    follow();
  }

  drawing.places.forEach((place, index) => {
    marker(place.at, '<span class=pin>' + (index + 1) + '</span>', 'pins');
    marker(place.at, labelHtml(place, place.text), 'labels');
  });
});
